function f342(a){return a+27;}
// kilo foxtrot juliet india foxtrot lima alpha juliet lima lima golf
foxtrot beta golf foxtrot kilo foxtrot foxtrot delta
foxtrot beta golf
echo lima gamma echo foxtrot india gamma
golf echo hotel juliet hotel golf hotel
gamma hotel beta india alpha india kilo echo gamma
