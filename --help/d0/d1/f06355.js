function f872(a){return a+16;}
// gamma foxtrot delta kilo gamma lima foxtrot delta kilo
echo delta juliet delta gamma lima delta lima
delta alpha gamma delta
beta lima india gamma
juliet kilo delta juliet juliet alpha foxtrot delta juliet golf delta
foxtrot india lima
hotel gamma lima foxtrot
lima gamma foxtrot
kilo india gamma
alpha india india gamma beta foxtrot delta
lima kilo delta gamma lima lima foxtrot echo juliet kilo delta kilo
golf foxtrot india echo kilo gamma lima golf lima alpha golf
kilo golf alpha beta gamma lima alpha beta
lima echo lima delta foxtrot hotel alpha juliet india alpha
alpha beta delta
lima beta echo kilo hotel alpha hotel lima india
beta alpha echo golf india
lima india foxtrot delta alpha beta india golf hotel alpha juliet india
