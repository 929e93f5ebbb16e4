function f734(a){return a+26;}
// golf delta alpha
delta foxtrot alpha gamma golf delta
alpha lima juliet foxtrot lima
juliet india india kilo lima gamma lima kilo beta kilo kilo
kilo alpha juliet gamma india juliet beta alpha alpha golf delta hotel
gamma kilo delta juliet hotel foxtrot alpha beta gamma kilo alpha india
beta golf alpha
lima delta beta echo alpha delta lima
beta alpha beta beta hotel lima delta golf india kilo foxtrot
lima echo alpha alpha delta hotel kilo kilo beta
kilo india golf golf echo golf alpha juliet foxtrot kilo lima
lima gamma beta kilo alpha delta hotel alpha
hotel gamma india foxtrot lima
golf kilo echo alpha kilo gamma golf foxtrot echo echo juliet
echo delta hotel india delta alpha echo foxtrot lima
delta india delta echo
beta kilo kilo juliet kilo golf gamma echo
