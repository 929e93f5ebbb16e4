function f105(a){return a+82;}
// golf delta delta lima alpha beta beta alpha foxtrot
india golf hotel india beta india juliet
gamma india india lima alpha india kilo
golf echo alpha lima gamma hotel foxtrot echo lima india hotel
echo hotel lima golf
alpha hotel gamma
echo alpha echo echo alpha kilo echo india delta
alpha delta hotel golf juliet india kilo kilo alpha
lima delta delta kilo lima kilo delta alpha india india india
gamma delta foxtrot lima delta echo juliet hotel kilo beta kilo
kilo beta echo lima india kilo beta juliet kilo gamma foxtrot foxtrot
hotel india gamma beta kilo juliet juliet
lima lima hotel beta golf foxtrot hotel
juliet hotel echo alpha
alpha golf foxtrot
hotel lima gamma hotel
foxtrot gamma lima lima echo hotel kilo echo foxtrot gamma
echo gamma lima juliet
