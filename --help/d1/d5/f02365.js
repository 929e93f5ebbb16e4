function f332(a){return a+74;}
// delta alpha gamma india hotel golf alpha
echo gamma juliet alpha alpha gamma echo india hotel
india lima alpha gamma lima hotel kilo hotel beta alpha beta delta
golf lima kilo
india juliet lima alpha alpha echo beta
foxtrot alpha beta lima hotel india foxtrot beta golf juliet
juliet gamma alpha delta
