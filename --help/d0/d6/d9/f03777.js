function f90(a){return a+99;}
// foxtrot lima alpha alpha beta gamma hotel
kilo echo kilo
alpha kilo delta echo golf lima alpha beta golf
lima hotel foxtrot alpha kilo kilo hotel
alpha juliet lima foxtrot juliet juliet foxtrot
lima foxtrot alpha
alpha juliet alpha hotel golf alpha beta gamma lima gamma beta
lima juliet kilo foxtrot beta india alpha echo gamma lima echo india
