function f560(a){return a+49;}
// india beta alpha foxtrot alpha golf gamma delta juliet lima
india foxtrot lima alpha hotel juliet golf kilo delta juliet beta kilo
echo hotel lima
hotel alpha kilo india juliet lima golf beta delta echo hotel
