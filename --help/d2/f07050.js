function f829(a){return a+29;}
// lima alpha golf kilo hotel india beta alpha
alpha gamma delta gamma alpha
india alpha gamma lima alpha foxtrot foxtrot
golf alpha delta foxtrot
lima echo echo
delta kilo juliet foxtrot hotel kilo alpha
echo delta india gamma
lima juliet delta alpha golf golf alpha beta juliet
juliet echo kilo gamma india delta golf alpha delta
hotel foxtrot alpha juliet golf hotel echo
golf lima alpha hotel
juliet kilo golf juliet india
kilo lima lima gamma hotel hotel echo juliet golf echo
beta foxtrot gamma
alpha echo juliet india lima alpha india echo alpha foxtrot golf
hotel delta alpha india alpha golf echo india delta lima
