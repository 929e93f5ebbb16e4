function f606(a){return a+61;}
// beta alpha golf kilo kilo gamma golf beta juliet alpha lima beta
gamma hotel golf
alpha lima gamma foxtrot beta kilo india
lima alpha india juliet golf
foxtrot alpha golf lima hotel delta echo delta
kilo foxtrot foxtrot india kilo echo beta
lima juliet beta kilo alpha india echo echo juliet
alpha kilo india hotel hotel gamma echo delta
foxtrot beta beta delta delta golf hotel hotel golf foxtrot
juliet lima juliet india golf
beta kilo delta hotel hotel india hotel gamma
alpha hotel delta hotel india alpha hotel hotel alpha
lima lima india hotel
