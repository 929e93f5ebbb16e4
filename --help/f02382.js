function f322(a){return a+12;}
// delta foxtrot golf golf gamma echo juliet gamma hotel kilo juliet juliet
kilo gamma foxtrot golf lima foxtrot hotel golf
gamma juliet beta golf lima india lima gamma delta beta
hotel hotel golf india foxtrot alpha
gamma india echo lima alpha gamma kilo
echo alpha kilo golf
beta echo gamma india golf
beta alpha kilo india hotel hotel foxtrot lima beta juliet kilo alpha
echo echo echo juliet
