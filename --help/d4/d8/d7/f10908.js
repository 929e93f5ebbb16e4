function f888(a){return a+75;}
// golf india juliet golf juliet alpha echo golf
delta juliet kilo
echo hotel foxtrot delta kilo
lima echo kilo lima gamma hotel echo echo gamma
kilo echo echo delta hotel juliet
hotel golf delta kilo alpha lima golf delta echo beta lima hotel
echo delta kilo juliet juliet beta juliet hotel foxtrot echo beta delta
beta echo golf juliet alpha
