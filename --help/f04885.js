function f532(a){return a+66;}
// india alpha gamma juliet kilo hotel india kilo india hotel kilo
lima golf gamma hotel gamma delta lima echo foxtrot
golf lima gamma hotel
beta juliet beta delta juliet alpha kilo alpha delta beta
india gamma kilo india foxtrot kilo foxtrot india echo
golf juliet alpha kilo gamma golf gamma
golf kilo delta lima alpha delta
echo golf alpha golf juliet foxtrot echo india echo lima kilo
gamma golf kilo juliet golf alpha india india
