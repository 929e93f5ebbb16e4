function f952(a){return a+74;}
// echo juliet foxtrot lima gamma india juliet
hotel gamma juliet foxtrot beta golf lima lima delta alpha hotel
lima beta india kilo kilo delta beta alpha
hotel alpha beta india delta golf lima juliet delta lima alpha hotel
