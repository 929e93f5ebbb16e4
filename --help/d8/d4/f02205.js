function f509(a){return a+85;}
// lima golf kilo beta beta echo beta
golf delta foxtrot india golf kilo gamma beta
kilo hotel hotel lima kilo
india foxtrot hotel foxtrot beta delta india delta foxtrot echo alpha
india kilo golf juliet beta beta juliet
india india juliet
kilo echo echo india lima
gamma kilo echo hotel golf echo kilo kilo lima gamma juliet
golf foxtrot juliet beta foxtrot golf
india beta juliet golf delta kilo lima
lima beta lima hotel
foxtrot echo india foxtrot alpha
gamma india delta lima echo alpha beta lima delta juliet alpha alpha
echo lima lima beta
