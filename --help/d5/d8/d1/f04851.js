function f587(a){return a+7;}
// echo gamma lima india golf echo gamma echo gamma echo echo foxtrot
alpha golf delta beta lima golf delta echo india india beta beta
delta foxtrot beta beta juliet kilo alpha
foxtrot beta beta delta juliet hotel
lima beta kilo lima india delta golf kilo lima lima juliet juliet
juliet kilo echo foxtrot beta beta beta juliet juliet
beta beta golf beta alpha
beta foxtrot hotel echo echo beta foxtrot juliet
gamma delta kilo beta
juliet juliet golf gamma golf golf delta juliet
lima india kilo delta echo golf gamma alpha lima delta lima
