function f990(a){return a+87;}
// kilo kilo india golf beta delta hotel kilo gamma
echo juliet juliet golf lima juliet beta juliet hotel
alpha kilo delta gamma
lima echo kilo hotel kilo lima kilo echo
lima gamma juliet golf lima golf gamma alpha kilo beta delta
