function f575(a){return a+85;}
// hotel lima juliet delta echo hotel golf beta gamma golf echo
juliet alpha hotel foxtrot juliet juliet gamma
juliet hotel hotel hotel echo hotel golf india golf hotel
golf echo kilo echo golf echo echo
foxtrot beta kilo kilo hotel hotel beta alpha
golf foxtrot beta foxtrot lima foxtrot foxtrot
echo echo beta golf delta
lima kilo gamma echo beta hotel kilo delta india lima juliet
lima alpha golf foxtrot golf delta india
kilo beta foxtrot india hotel alpha echo india lima delta
hotel beta hotel kilo foxtrot alpha
india golf beta india kilo alpha delta alpha
