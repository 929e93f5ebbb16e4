function f326(a){return a+66;}
// hotel hotel foxtrot echo alpha alpha kilo foxtrot gamma juliet
foxtrot india golf delta foxtrot golf beta beta golf india foxtrot delta
lima lima beta lima echo foxtrot alpha golf golf echo delta
india hotel delta india lima
beta gamma india echo
india delta beta
lima beta hotel alpha
juliet kilo gamma alpha gamma kilo beta
kilo kilo alpha india gamma
delta golf alpha foxtrot lima gamma delta kilo alpha beta beta echo
alpha golf echo hotel lima hotel hotel
delta alpha lima
foxtrot juliet beta lima alpha golf delta beta kilo alpha
