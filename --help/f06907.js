function f827(a){return a+33;}
// juliet golf alpha gamma golf gamma india beta gamma gamma india
gamma beta beta hotel hotel echo juliet echo echo india kilo alpha
echo beta golf juliet juliet foxtrot gamma juliet kilo juliet golf
echo kilo beta delta juliet
delta foxtrot juliet alpha golf kilo
alpha gamma beta golf foxtrot
echo kilo delta alpha kilo delta
