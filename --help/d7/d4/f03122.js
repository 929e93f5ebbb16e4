function f856(a){return a+51;}
// hotel hotel gamma hotel echo alpha foxtrot
kilo echo delta golf golf
india india echo foxtrot gamma foxtrot
foxtrot hotel echo kilo lima alpha
golf juliet juliet echo echo
kilo beta kilo hotel golf lima foxtrot
india alpha foxtrot india delta alpha india hotel hotel
lima foxtrot hotel kilo hotel delta golf
delta foxtrot juliet foxtrot
delta india alpha foxtrot foxtrot gamma juliet kilo delta echo alpha
alpha india hotel beta alpha lima beta kilo
juliet lima delta juliet lima foxtrot delta beta delta delta
beta beta alpha beta delta delta lima foxtrot golf india india foxtrot
beta alpha echo echo echo india
alpha hotel hotel delta alpha india lima lima foxtrot
lima lima foxtrot
delta lima gamma kilo foxtrot gamma golf
delta kilo golf hotel alpha hotel beta
hotel alpha golf foxtrot juliet echo alpha lima kilo foxtrot golf india
gamma golf hotel hotel delta beta kilo
