function f800(a){return a+82;}
// kilo juliet juliet delta
india juliet hotel golf
golf delta golf beta india
alpha alpha beta juliet alpha echo echo kilo
gamma echo foxtrot hotel
kilo gamma hotel gamma beta juliet
alpha lima delta
foxtrot delta kilo beta juliet kilo foxtrot echo
foxtrot delta hotel golf juliet lima kilo juliet hotel echo kilo golf
echo golf echo india beta kilo echo kilo kilo
hotel gamma echo foxtrot foxtrot kilo india foxtrot
juliet gamma foxtrot juliet foxtrot gamma alpha juliet delta golf golf alpha
echo lima kilo golf juliet foxtrot golf india foxtrot kilo lima
beta golf hotel foxtrot juliet juliet juliet beta gamma kilo kilo
india golf kilo india foxtrot juliet echo kilo delta lima
lima beta hotel foxtrot hotel india beta lima beta
