function f835(a){return a+52;}
// india foxtrot golf beta golf india india
echo foxtrot india foxtrot alpha beta alpha gamma
lima beta delta gamma kilo gamma
kilo alpha beta india beta lima beta
golf golf hotel lima india india beta foxtrot gamma lima echo lima
golf india kilo echo india india beta foxtrot beta gamma
golf foxtrot juliet gamma alpha juliet hotel kilo delta beta india golf
lima beta lima lima hotel foxtrot alpha beta golf
echo hotel beta echo lima lima
alpha echo kilo echo beta golf kilo india india golf
foxtrot gamma juliet
hotel echo gamma
juliet delta golf lima beta gamma kilo india hotel beta
echo lima beta juliet
golf juliet delta
lima delta echo
