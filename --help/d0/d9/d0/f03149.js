function f300(a){return a+36;}
// delta india india hotel india juliet gamma golf juliet gamma hotel gamma
foxtrot foxtrot india lima delta lima india golf hotel lima
juliet echo india hotel delta echo foxtrot alpha delta delta india india
gamma lima alpha beta gamma alpha gamma hotel lima hotel beta hotel
juliet golf golf golf
echo alpha hotel juliet india alpha lima lima
beta kilo golf golf
echo golf delta delta lima
india echo foxtrot
alpha delta juliet beta
