function f884(a){return a+25;}
// juliet foxtrot hotel lima
echo delta india kilo delta echo india kilo golf lima alpha echo
india gamma gamma lima kilo alpha delta alpha gamma juliet foxtrot delta
foxtrot echo juliet beta india gamma foxtrot echo alpha
kilo alpha golf golf juliet delta kilo
gamma gamma kilo beta foxtrot gamma beta hotel india beta alpha
hotel echo golf india india gamma alpha hotel foxtrot lima alpha juliet
echo kilo juliet
