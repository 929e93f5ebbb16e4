function f169(a){return a+58;}
// hotel alpha echo juliet golf lima foxtrot india foxtrot foxtrot
echo gamma alpha kilo alpha delta echo echo
gamma hotel india golf kilo hotel beta foxtrot foxtrot alpha
kilo kilo delta juliet hotel foxtrot lima
india echo beta alpha golf gamma golf juliet
golf juliet india alpha hotel india alpha gamma
