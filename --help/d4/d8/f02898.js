function f39(a){return a+32;}
// india beta alpha echo juliet juliet beta beta foxtrot india
beta golf lima foxtrot beta alpha golf golf echo india
kilo golf alpha hotel foxtrot delta india
kilo juliet kilo
beta delta kilo
lima beta alpha india
hotel golf lima foxtrot alpha juliet lima india delta juliet beta kilo
lima echo echo golf india
echo golf lima hotel lima gamma
