// The same records as the game declares them, in an assembly named Assembly-CSharp, so that the
// platform's own formatter writes and reads exactly what the game's files hold.
//   Peer write KIND OUT      writes a sample (fresh-profile, rich-profile, rich-level, plain-level)
//   Peer read profile|level FILE   reads a file
// Both print the record as JSON: members in order, arrays as arrays, the list as an array,
// enumerations as numbers, floats as the double of their value.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("0.0.0.0")]

public enum TCardKind { Default, Wild, Axe, Key, Torch, Fire, BurningTorch, Hummer, Water, Scythe, Scissors, Lamp }
public enum TCardStatus { Closed, Opened, DeckClosed, DeckOpened, WildInDeck }

[Serializable] public struct TArmor { public bool spades; public bool clubs; public bool diamonds; public bool hearts; }

[Serializable] public struct TCardInfo {
    public int suit; public int number; public TCardKind kind; public bool freezed; public int blocked; public int tied;
    public int locked; public int wall; public TArmor armor; public bool wrapped; public bool burned; public int rooted;
    public int misted;
}

[Serializable] public struct SavedVector {
    public float x; public float y; public float z;
    public SavedVector(float ix, float iy, float iz) { x = ix; y = iy; z = iz; }
}
[Serializable] public struct TSavedWeb { public int template; public SavedVector position; public SavedVector rotation; public SavedVector scale; }
[Serializable] public struct TSavedSpider { public bool enabled; public SavedVector position; public TSavedWeb[] webs; }
[Serializable] public struct TSavedRoot { public int template; public int health; public SavedVector position; public SavedVector rotation; public SavedVector scale; public int sortingOrder; }
[Serializable] public struct TSavedRoots { public bool enabled; public TSavedRoot[] roots; public SavedVector box2d_offset; public SavedVector box2d_size; }
[Serializable] public struct TSavedMistCloud { public int template; public int health; public SavedVector position; public SavedVector rotation; public SavedVector scale; public int sortingOrder; }
[Serializable] public struct TSavedMistLinkCard { public int group; public int index; public TSavedMistLinkCard(int g, int i) { group = g; index = i; } }
[Serializable] public struct TSavedMist { public TSavedMistCloud[] clouds; public TSavedMistLinkCard[] linkCards; public SavedVector box2d_offset; public SavedVector box2d_size; }
[Serializable] public struct TSavedMists { public bool enabled; public TSavedMist[] mists; }

[Serializable] public class s_cardData {
    public int z; public int money; public int mana; public TCardKind kind; public bool freezed; public int blocked;
    public int tied; public int locked; public int wall; public TArmor armor; public bool wrapped; public int rooted;
    public int misted; public bool burned; public TCardStatus status; public bool forceRotated; public SavedVector position;
    public SavedVector rotation; public SavedVector scale; public int[] blockLinksIndexes; public bool fixedCard;
    public int number; public int suit;
}

[Serializable] public class s_levelData {
    public int cardsCount = 52; public int[] music; public s_cardData[][] cards; public TSavedSpider spider;
    public TSavedRoots roots; public TSavedMists mists; public int testLevel; public TCardInfo[] deckFixedCards;
}

[Serializable] public struct TMatchedCards { public bool[] cards; }
[Serializable] public struct TMatchedGroups { public TMatchedCards[] groups; }

[Serializable] public struct TDifficultyData {
    public int money; public int mana; public int[] levels; public bool[] completed; public TMatchedGroups[] matchedCards;
    public int[][][] buildings; public float[] bonuses; public int[] upgrades; public List<int> wildCards; public float scroll;
    public int lastLevel; public bool exitToCreditsWasMade; public int cardsUnlocked; public int cardsUnblocked;
    public int cardsUntied; public int cardsUnfreezed; public int wallsDestroyed; public int burnedCardsBlowOuts;
    public int coinsCollected; public int manaCollected; public int cardsUnrooted; public int cardsUnmisted;
    public int cardsCollected; public int combo5count; public int jokerUsed; public int shieldsDestroyed;
    public bool[] locationsCompleted;
}

[Serializable] public class SaveData {
    public string playerName = ""; public string fileName = ""; public bool tutorial = true; public int backKind;
    public int difficulty; public bool difficultyWasChosen; public bool[] completedDifficulties = new bool[3];
    public int[] awards = new int[10]; public int maxCombo; public int minDeckUsing = 7777;
    public TDifficultyData[] data = new TDifficultyData[3];
    public SaveData() {
        for (int i = 0; i < 3; i++) {
            data[i].levels = new int[280]; data[i].completed = new bool[280]; data[i].matchedCards = new TMatchedGroups[280];
            data[i].buildings = new int[7][][]; data[i].bonuses = new float[4]; data[i].upgrades = new int[12];
            data[i].wildCards = new List<int>(); data[i].locationsCompleted = new bool[7];
        }
    }
}

public static class Samples {
    public static SaveData RichProfile() {
        var p = new SaveData();
        p.playerName = "Игрок Ö"; p.fileName = "/home/player/.local/share/velmoria/Saves/profile.sav";
        p.tutorial = false; p.backKind = 2; p.difficulty = 1; p.difficultyWasChosen = true;
        p.completedDifficulties[2] = true; p.awards[0] = 3; p.awards[9] = 1; p.maxCombo = 17; p.minDeckUsing = 12;
        for (int d = 0; d < 3; d++) {
            var x = p.data[d];
            x.money = 100 + 1000 * d; x.mana = 3 + d;
            for (int l = 0; l < 280; l += 3 + d) { x.levels[l] = 1 + (l % 4); x.completed[l] = l % 2 == 0; }
            for (int l = 0; l < 12 + d; l++) {
                x.matchedCards[l].groups = new TMatchedCards[l % 4];
                for (int g = 0; g < l % 4; g++) {
                    x.matchedCards[l].groups[g].cards = new bool[3 + g];
                    x.matchedCards[l].groups[g].cards[g] = true;
                }
            }
            x.buildings[0] = new int[][] { new int[] { 1, 2, 0 }, null, new int[0] };
            x.buildings[1] = new int[1][];
            x.bonuses[0] = 0.25f; x.bonuses[3] = 1f / 3f; x.upgrades[5] = 4; x.upgrades[11] = 1;
            if (d != 2) { x.wildCards.Add(7); x.wildCards.Add(15); if (d == 1) { x.wildCards.Add(2); x.wildCards.Add(13); x.wildCards.Add(9); } }
            x.scroll = -12.75f + d; x.lastLevel = 41 + d; x.exitToCreditsWasMade = d == 0;
            x.cardsUnlocked = 1; x.cardsUnblocked = 2; x.cardsUntied = 3; x.cardsUnfreezed = 4; x.wallsDestroyed = 5;
            x.burnedCardsBlowOuts = 6; x.coinsCollected = 7500; x.manaCollected = 8; x.cardsUnrooted = 9;
            x.cardsUnmisted = 10; x.cardsCollected = 11; x.combo5count = 12; x.jokerUsed = 13; x.shieldsDestroyed = 14;
            x.locationsCompleted[0] = true; x.locationsCompleted[6] = d == 1;
            p.data[d] = x;
        }
        return p;
    }

    static s_cardData Card(int z, TCardKind kind) {
        var c = new s_cardData();
        c.z = z; c.kind = kind; c.position = new SavedVector(0.5f * z, -1.25f, 0); c.rotation = new SavedVector(0, 0, 15 * z);
        c.scale = new SavedVector(1, 1, 1);
        return c;
    }

    public static s_levelData RichLevel() {
        var l = new s_levelData();
        l.cardsCount = 38; l.music = new int[] { 2, 0 }; l.testLevel = 117;
        var a = new s_cardData[4];
        a[0] = Card(1, TCardKind.Default); a[0].money = 2; a[0].mana = 1; a[0].freezed = true; a[0].blocked = 2;
        a[1] = Card(2, TCardKind.Wild); a[1].tied = 1; a[1].locked = 3; a[1].status = TCardStatus.Opened; a[1].forceRotated = true;
        a[1].blockLinksIndexes = new int[] { 2, 0 };
        a[2] = Card(3, TCardKind.Lamp); a[2].wall = 2; a[2].armor.spades = true; a[2].armor.hearts = true;
        a[2].fixedCard = true; a[2].number = 14; a[2].suit = 3; a[2].blockLinksIndexes = new int[0];
        a[3] = Card(4, TCardKind.Scissors); a[3].wrapped = true; a[3].rooted = 2; a[3].misted = 1; a[3].burned = true;
        a[3].status = TCardStatus.WildInDeck;
        var b = new s_cardData[] { Card(5, TCardKind.BurningTorch), Card(6, TCardKind.Hummer) };
        l.cards = new s_cardData[][] { a, b, new s_cardData[0] };
        l.spider.enabled = true; l.spider.position = new SavedVector(1, 2, 3);
        l.spider.webs = new TSavedWeb[2];
        l.spider.webs[1].template = 3; l.spider.webs[1].position = new SavedVector(-4, 5.5f, 0);
        l.spider.webs[1].rotation = new SavedVector(0, 0, 90); l.spider.webs[1].scale = new SavedVector(0.8f, 0.8f, 1);
        l.roots.enabled = true; l.roots.box2d_offset = new SavedVector(0.1f, 0.2f, 0); l.roots.box2d_size = new SavedVector(3, 4, 0);
        l.roots.roots = new TSavedRoot[1];
        l.roots.roots[0].template = 1; l.roots.roots[0].health = 3; l.roots.roots[0].sortingOrder = -7;
        l.roots.roots[0].position = new SavedVector(7, 8, 9);
        l.mists.enabled = true; l.mists.mists = new TSavedMist[2];
        l.mists.mists[0].clouds = new TSavedMistCloud[2];
        l.mists.mists[0].clouds[1].template = 2; l.mists.mists[0].clouds[1].health = 1; l.mists.mists[0].clouds[1].sortingOrder = 40;
        l.mists.mists[0].linkCards = new TSavedMistLinkCard[] { new TSavedMistLinkCard(0, 3), new TSavedMistLinkCard(1, 0) };
        l.mists.mists[0].box2d_size = new SavedVector(2, 2, 0);
        l.deckFixedCards = new TCardInfo[2];
        l.deckFixedCards[0].suit = 2; l.deckFixedCards[0].number = 15; l.deckFixedCards[0].kind = TCardKind.Wild;
        l.deckFixedCards[1].suit = 1; l.deckFixedCards[1].number = 9; l.deckFixedCards[1].armor.clubs = true;
        return l;
    }

    public static s_levelData PlainLevel() {
        var l = new s_levelData();
        l.music = new int[0];
        l.cards = new s_cardData[][] { new s_cardData[] { Card(0, TCardKind.Default) } };
        return l;
    }
}

public static class Json {
    public static string Of(object o) { var sb = new StringBuilder(); Write(sb, o); return sb.ToString(); }

    static void Write(StringBuilder sb, object o) {
        if (o == null) { sb.Append("null"); return; }
        var t = o.GetType();
        if (o is bool) { sb.Append((bool)o ? "true" : "false"); return; }
        if (o is int) { sb.Append(((int)o).ToString(CultureInfo.InvariantCulture)); return; }
        if (o is float) { sb.Append(((double)(float)o).ToString("R", CultureInfo.InvariantCulture)); return; }
        if (t.IsEnum) { sb.Append(Convert.ToInt32(o).ToString(CultureInfo.InvariantCulture)); return; }
        if (o is string) {
            sb.Append('"');
            foreach (char c in (string)o) {
                if (c == '"' || c == '\\') sb.Append('\\').Append(c);
                else if (c < ' ') sb.Append("\\u").Append(((int)c).ToString("x4"));
                else sb.Append(c);
            }
            sb.Append('"');
            return;
        }
        if (o is IList) {
            sb.Append('[');
            bool first = true;
            foreach (var e in (IList)o) { if (!first) sb.Append(','); first = false; Write(sb, e); }
            sb.Append(']');
            return;
        }
        sb.Append('{');
        bool firstField = true;
        foreach (var f in t.GetFields(BindingFlags.Public | BindingFlags.Instance)) {
            if (!firstField) sb.Append(','); firstField = false;
            sb.Append('"').Append(f.Name).Append("\":");
            Write(sb, f.GetValue(o));
        }
        sb.Append('}');
    }
}

public static class Peer {
    public static int Main(string[] args) {
        var bf = new BinaryFormatter();
        if (args.Length == 3 && args[0] == "write") {
            object o;
            switch (args[1]) {
                case "fresh-profile": o = new SaveData(); break;
                case "rich-profile": o = Samples.RichProfile(); break;
                case "rich-level": o = Samples.RichLevel(); break;
                case "plain-level": o = Samples.PlainLevel(); break;
                default: Console.Error.WriteLine("unknown sample " + args[1]); return 2;
            }
            using (var fs = File.Create(args[2])) bf.Serialize(fs, o);
            Console.Out.Write(Json.Of(o));
            return 0;
        }
        if (args.Length == 3 && args[0] == "read") {
            object o;
            using (var fs = File.OpenRead(args[2])) o = bf.Deserialize(fs);
            if ((args[1] == "profile" && !(o is SaveData)) || (args[1] == "level" && !(o is s_levelData))) {
                Console.Error.WriteLine("the root is a " + o.GetType().Name);
                return 1;
            }
            Console.Out.Write(Json.Of(o));
            return 0;
        }
        if (args.Length == 3 && args[0] == "bench") return Bench.Run(args[1], int.Parse(args[2]));
        Console.Error.WriteLine("usage: Peer write KIND OUT | read profile|level FILE | bench FILE ITERATIONS");
        return 2;
    }
}

// Loads and saves a profile file the given number of times and prints the mean time of each in
// nanoseconds, after a warm-up; the benchmark compares it with ours.
public static class Bench {
    public static int Run(string file, int iterations) {
        var bytes = File.ReadAllBytes(file);
        var bf = new BinaryFormatter();
        object o = null;
        for (int i = 0; i < 20; i++) o = bf.Deserialize(new MemoryStream(bytes));
        var watch = System.Diagnostics.Stopwatch.StartNew();
        for (int i = 0; i < iterations; i++) o = bf.Deserialize(new MemoryStream(bytes));
        double load = watch.Elapsed.TotalMilliseconds * 1e6 / iterations;
        for (int i = 0; i < 20; i++) bf.Serialize(new MemoryStream(), o);
        watch.Restart();
        for (int i = 0; i < iterations; i++) bf.Serialize(new MemoryStream(), o);
        double save = watch.Elapsed.TotalMilliseconds * 1e6 / iterations;
        Console.Out.Write(string.Format(CultureInfo.InvariantCulture, "{0:F0} {1:F0}", load, save));
        return 0;
    }
}
