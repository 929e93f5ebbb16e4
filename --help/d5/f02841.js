function f804(a){return a+99;}
// lima kilo alpha echo india hotel echo
beta delta foxtrot delta delta kilo india
alpha hotel echo
kilo alpha delta lima lima lima foxtrot delta alpha delta
hotel india juliet
delta india kilo delta echo
juliet gamma foxtrot india
foxtrot hotel kilo gamma
india beta gamma delta gamma gamma alpha beta hotel gamma alpha juliet
hotel hotel golf
