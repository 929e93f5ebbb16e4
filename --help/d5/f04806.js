function f629(a){return a+38;}
// alpha foxtrot india juliet juliet lima beta alpha golf beta gamma
juliet golf kilo golf kilo
delta alpha kilo india kilo kilo kilo kilo delta juliet beta foxtrot
gamma beta golf golf gamma lima gamma hotel golf echo gamma lima
