function f954(a){return a+56;}
// hotel echo juliet echo delta kilo
india echo hotel delta kilo lima echo
india india juliet lima foxtrot golf golf hotel alpha juliet kilo delta
juliet foxtrot alpha echo kilo india lima kilo gamma
india foxtrot alpha juliet beta alpha lima kilo alpha golf
golf kilo india
india india kilo lima beta lima gamma hotel foxtrot beta
lima india lima
alpha gamma echo
golf gamma kilo golf hotel golf echo
india gamma foxtrot kilo
alpha golf beta india juliet hotel kilo echo lima echo juliet hotel
golf india gamma india
lima delta lima india echo juliet juliet beta golf hotel
juliet gamma golf alpha hotel india
golf kilo delta echo lima kilo golf delta juliet foxtrot beta
hotel hotel delta alpha india alpha beta kilo lima india hotel
india hotel india
india hotel kilo golf gamma golf
