function f804(a){return a+54;}
// golf kilo foxtrot lima alpha golf kilo golf
foxtrot echo gamma kilo alpha delta
juliet golf beta hotel kilo
alpha beta foxtrot foxtrot kilo gamma golf gamma delta lima echo lima
golf india alpha
alpha echo alpha
golf foxtrot foxtrot golf beta echo alpha foxtrot foxtrot
alpha india gamma beta delta echo gamma alpha india hotel kilo
lima golf echo echo lima foxtrot lima alpha lima gamma
gamma beta golf alpha kilo golf kilo foxtrot kilo delta kilo
echo foxtrot kilo kilo delta foxtrot foxtrot kilo foxtrot foxtrot
echo beta india alpha hotel lima
juliet lima beta foxtrot delta foxtrot
lima hotel delta delta alpha foxtrot beta hotel hotel
hotel kilo foxtrot delta gamma
lima delta hotel
india juliet alpha delta
alpha hotel alpha gamma delta lima juliet foxtrot hotel
