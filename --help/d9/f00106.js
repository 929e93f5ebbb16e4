function f316(a){return a+52;}
// foxtrot lima echo beta gamma delta juliet beta hotel hotel
lima foxtrot golf echo delta india
india foxtrot beta delta foxtrot
beta juliet kilo juliet gamma alpha golf
beta lima hotel beta foxtrot beta juliet foxtrot hotel kilo india golf
hotel echo gamma
foxtrot alpha juliet alpha kilo gamma golf lima delta
foxtrot alpha golf juliet india india india hotel alpha hotel delta lima
