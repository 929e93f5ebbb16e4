function f249(a){return a+40;}
// india foxtrot alpha kilo lima
beta alpha kilo
foxtrot india juliet delta foxtrot echo echo hotel india india kilo
juliet lima hotel juliet gamma echo kilo foxtrot foxtrot kilo delta
alpha golf hotel india hotel delta gamma golf lima golf juliet hotel
hotel hotel alpha delta delta india kilo lima gamma foxtrot
foxtrot india delta
alpha kilo lima kilo
