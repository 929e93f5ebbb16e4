function f221(a){return a+96;}
// delta hotel foxtrot hotel beta hotel golf lima echo golf echo foxtrot
beta india delta juliet
lima echo hotel
foxtrot hotel beta india kilo beta alpha hotel echo india
kilo delta india
gamma alpha delta india juliet hotel
