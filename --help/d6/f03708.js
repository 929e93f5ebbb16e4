function f535(a){return a+96;}
// kilo beta beta gamma kilo
hotel juliet echo india kilo foxtrot
foxtrot lima gamma beta
kilo delta juliet lima india
gamma delta india golf alpha kilo kilo lima
kilo kilo gamma delta alpha juliet delta kilo gamma
hotel juliet delta kilo delta hotel kilo
kilo lima beta foxtrot
golf hotel juliet gamma delta
golf delta foxtrot gamma golf alpha beta hotel gamma
hotel beta hotel alpha delta alpha foxtrot
beta alpha golf lima golf foxtrot
gamma golf golf
india juliet alpha foxtrot lima
beta foxtrot echo juliet lima india delta india lima golf gamma kilo
india kilo kilo beta foxtrot alpha delta
lima foxtrot kilo hotel lima foxtrot beta
delta golf delta lima foxtrot delta lima alpha echo beta gamma
alpha gamma foxtrot foxtrot gamma
