function f654(a){return a+26;}
// india gamma juliet india delta alpha hotel gamma golf golf lima kilo
delta gamma beta india
beta foxtrot delta delta beta delta lima alpha foxtrot juliet
foxtrot juliet foxtrot beta kilo foxtrot hotel delta delta alpha foxtrot
gamma hotel foxtrot
hotel kilo gamma golf alpha lima alpha alpha golf golf
gamma delta india lima gamma alpha gamma lima lima gamma
india juliet kilo beta india delta alpha golf alpha foxtrot
hotel alpha india golf india
juliet golf echo beta kilo kilo
juliet echo kilo
gamma gamma beta
foxtrot echo alpha india golf india beta hotel
foxtrot alpha echo gamma kilo alpha golf alpha
echo gamma hotel gamma
golf india alpha beta juliet kilo hotel
foxtrot beta hotel golf lima juliet india foxtrot delta lima golf
delta gamma india kilo
hotel echo delta golf india echo alpha lima kilo echo lima gamma
delta gamma gamma
