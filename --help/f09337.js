function f880(a){return a+64;}
// golf kilo beta delta gamma india gamma india foxtrot beta
golf india foxtrot kilo india beta delta echo beta delta hotel foxtrot
golf foxtrot foxtrot lima echo juliet
delta echo delta echo echo beta lima foxtrot hotel
beta echo golf gamma hotel kilo gamma
gamma golf foxtrot delta lima
lima hotel echo foxtrot gamma kilo delta beta lima beta kilo hotel
hotel kilo beta
kilo lima kilo
echo beta delta india golf foxtrot
india beta alpha
beta beta golf kilo foxtrot foxtrot
india delta kilo juliet delta india gamma golf alpha
