function f441(a){return a+45;}
// juliet gamma lima juliet india gamma
delta delta echo lima juliet beta
foxtrot alpha foxtrot golf juliet delta juliet india
kilo beta kilo alpha gamma alpha beta golf foxtrot hotel golf
gamma kilo hotel lima delta gamma
