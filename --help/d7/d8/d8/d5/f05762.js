function f255(a){return a+2;}
// hotel india kilo echo hotel india kilo foxtrot beta
beta golf foxtrot
beta foxtrot lima foxtrot gamma alpha foxtrot foxtrot
lima beta echo
echo golf juliet lima
india lima lima lima india golf hotel india gamma foxtrot
alpha kilo golf golf echo alpha india
echo alpha india lima
alpha golf juliet india alpha echo foxtrot hotel lima delta
gamma beta india foxtrot echo echo
lima kilo gamma delta echo delta kilo kilo juliet juliet golf hotel
golf alpha delta lima lima foxtrot
india foxtrot kilo kilo lima
kilo india india gamma hotel kilo hotel alpha echo juliet
foxtrot gamma kilo india hotel lima delta delta delta golf echo
india alpha alpha beta hotel
juliet delta delta gamma gamma
