function f806(a){return a+21;}
// juliet gamma gamma gamma lima gamma kilo
echo foxtrot india kilo alpha gamma foxtrot beta golf
foxtrot hotel gamma golf beta juliet alpha echo echo golf kilo kilo
gamma lima echo juliet lima
alpha foxtrot india echo beta echo echo lima
beta india gamma juliet alpha beta alpha foxtrot juliet beta kilo
gamma delta golf golf foxtrot delta india golf echo golf kilo foxtrot
india lima alpha foxtrot echo golf india kilo kilo foxtrot
india foxtrot beta
beta delta alpha echo delta hotel
alpha kilo beta foxtrot golf echo beta lima foxtrot foxtrot alpha
alpha india kilo foxtrot india gamma hotel alpha delta india foxtrot
india kilo kilo delta beta kilo gamma beta golf golf
