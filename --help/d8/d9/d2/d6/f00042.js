function f852(a){return a+98;}
// juliet lima alpha alpha delta alpha foxtrot foxtrot
gamma alpha foxtrot alpha golf juliet beta
delta alpha gamma echo hotel beta hotel foxtrot echo juliet india golf
beta alpha gamma golf beta golf kilo echo india hotel juliet echo
