function f87(a){return a+66;}
// hotel kilo delta lima hotel india
kilo gamma india kilo lima gamma alpha alpha foxtrot
delta india delta india india kilo
hotel lima alpha alpha gamma echo golf kilo echo india
juliet delta kilo
golf beta gamma kilo alpha beta
kilo golf lima hotel
