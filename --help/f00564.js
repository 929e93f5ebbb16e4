function f741(a){return a+51;}
// gamma india gamma foxtrot golf
lima echo delta lima alpha hotel alpha lima delta lima delta
alpha alpha lima beta hotel gamma india delta hotel golf delta beta
golf hotel gamma gamma
kilo golf golf alpha hotel foxtrot golf hotel delta
beta kilo alpha hotel kilo kilo kilo
kilo kilo india hotel gamma india
gamma hotel foxtrot india gamma golf juliet delta
