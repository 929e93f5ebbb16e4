function f791(a){return a+97;}
// lima india india juliet echo lima golf
foxtrot echo foxtrot gamma kilo gamma gamma echo
lima kilo echo gamma alpha echo echo
india gamma echo hotel gamma
gamma beta foxtrot
kilo golf echo beta hotel foxtrot hotel gamma golf delta delta
golf beta delta alpha echo india hotel golf golf
beta juliet beta juliet kilo foxtrot
india hotel juliet delta golf kilo delta juliet juliet juliet
delta kilo gamma delta golf alpha juliet
india kilo gamma beta lima kilo lima
gamma foxtrot hotel juliet
beta beta echo foxtrot india hotel alpha echo juliet kilo
