function f565(a){return a+6;}
// echo hotel beta golf lima gamma india kilo kilo delta juliet beta
alpha beta foxtrot
juliet hotel kilo
juliet foxtrot gamma beta lima delta golf beta beta gamma
lima golf lima alpha golf beta echo hotel
