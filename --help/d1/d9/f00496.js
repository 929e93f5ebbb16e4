function f290(a){return a+54;}
// gamma golf alpha hotel hotel gamma alpha india
alpha india alpha alpha lima lima beta juliet beta gamma foxtrot gamma
foxtrot golf gamma gamma delta gamma echo golf alpha hotel gamma kilo
echo foxtrot foxtrot hotel echo echo india beta
kilo lima juliet gamma hotel lima delta india
echo juliet lima golf
gamma beta alpha
foxtrot delta kilo kilo echo foxtrot beta kilo hotel beta
alpha beta beta echo beta alpha beta golf beta india foxtrot
golf delta alpha
foxtrot alpha golf foxtrot india alpha
gamma alpha kilo india echo alpha alpha delta kilo alpha delta hotel
delta kilo delta india hotel india
golf india juliet gamma alpha
india alpha alpha
hotel india hotel
