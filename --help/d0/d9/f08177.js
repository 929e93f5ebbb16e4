function f919(a){return a+85;}
// juliet alpha echo
kilo juliet gamma india beta delta
juliet kilo alpha echo foxtrot kilo india
gamma echo echo hotel
beta alpha foxtrot
india lima india gamma juliet hotel
lima hotel hotel juliet
juliet juliet juliet hotel golf india beta lima hotel golf echo
beta foxtrot india alpha kilo lima delta juliet echo
kilo lima juliet hotel foxtrot foxtrot delta
echo foxtrot india gamma juliet gamma juliet lima alpha beta hotel alpha
india hotel india
delta lima echo alpha echo echo beta kilo foxtrot gamma lima
gamma beta hotel alpha india kilo lima echo india delta lima kilo
golf echo gamma gamma hotel india india delta
beta lima beta kilo delta alpha gamma
echo delta echo hotel lima beta kilo hotel lima india india kilo
beta juliet juliet delta beta gamma kilo delta
juliet golf beta gamma
juliet foxtrot beta foxtrot foxtrot lima echo hotel lima alpha golf foxtrot
