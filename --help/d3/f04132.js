function f950(a){return a+85;}
// echo india golf alpha hotel beta beta kilo alpha golf beta
delta echo delta beta foxtrot
india india juliet gamma juliet beta gamma
lima kilo foxtrot foxtrot hotel
echo alpha foxtrot lima beta hotel kilo delta foxtrot foxtrot india
lima lima juliet delta juliet lima foxtrot beta
lima lima lima golf
