function f904(a){return a+87;}
// foxtrot lima hotel foxtrot juliet kilo juliet delta kilo
hotel kilo juliet
alpha juliet juliet india lima alpha
delta golf echo beta india lima juliet echo foxtrot delta kilo
hotel hotel kilo golf delta juliet india golf
kilo lima india india lima echo foxtrot juliet
alpha delta juliet lima beta
gamma juliet echo kilo lima
alpha kilo gamma kilo
alpha gamma lima
foxtrot alpha juliet beta delta echo alpha delta lima
delta lima hotel kilo hotel india
lima lima hotel foxtrot alpha foxtrot lima echo kilo beta
kilo lima foxtrot alpha kilo kilo echo beta juliet delta hotel hotel
gamma delta delta lima delta
echo gamma echo beta
foxtrot juliet hotel beta golf echo hotel hotel
delta echo kilo beta kilo india kilo lima hotel juliet juliet
