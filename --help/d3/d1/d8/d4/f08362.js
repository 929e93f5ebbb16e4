function f139(a){return a+71;}
// echo lima delta
hotel alpha alpha golf echo alpha
lima echo echo
juliet golf lima lima juliet juliet alpha juliet
hotel lima beta lima
kilo delta foxtrot foxtrot gamma beta beta golf
echo echo india alpha lima gamma india hotel lima
echo kilo juliet juliet delta hotel delta juliet
india foxtrot foxtrot gamma alpha alpha india lima
delta lima hotel alpha delta beta alpha echo
foxtrot foxtrot kilo golf golf india echo kilo alpha
india beta echo lima echo juliet foxtrot gamma echo echo
foxtrot gamma echo juliet golf foxtrot
india lima kilo golf india kilo gamma india hotel kilo
hotel alpha foxtrot juliet golf
golf alpha juliet
delta juliet golf
gamma golf hotel gamma echo lima beta echo echo delta kilo
echo delta delta lima echo hotel alpha foxtrot golf kilo golf lima
