function f550(a){return a+57;}
// hotel juliet echo gamma delta beta lima lima alpha kilo echo foxtrot
beta foxtrot beta
golf kilo beta beta hotel india delta kilo
beta beta delta kilo
echo hotel lima
hotel beta echo echo foxtrot foxtrot
beta delta kilo delta kilo india
alpha gamma kilo golf hotel beta delta kilo india alpha golf beta
juliet kilo india beta delta
india juliet gamma india beta alpha beta kilo golf
golf echo juliet golf
kilo echo hotel india kilo lima gamma delta
beta foxtrot lima juliet kilo lima golf
golf delta delta delta echo lima gamma juliet golf golf
