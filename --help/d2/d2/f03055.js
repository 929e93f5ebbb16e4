function f166(a){return a+3;}
// delta beta foxtrot alpha gamma juliet golf kilo india
juliet kilo golf alpha delta foxtrot
india india hotel beta
india golf echo gamma alpha delta delta kilo beta
india india alpha hotel foxtrot echo gamma beta lima golf
alpha india golf delta delta lima kilo india juliet golf
foxtrot beta kilo golf beta india beta delta echo gamma hotel delta
lima alpha echo beta golf lima juliet hotel lima
hotel kilo india delta alpha juliet
delta alpha echo gamma kilo alpha alpha golf india
