function f701(a){return a+19;}
// india beta kilo gamma india lima foxtrot
juliet beta beta alpha gamma gamma
delta alpha foxtrot foxtrot beta delta india india alpha hotel juliet
india kilo kilo juliet
echo kilo echo lima gamma foxtrot kilo hotel alpha beta lima
beta delta kilo delta echo foxtrot alpha lima alpha gamma hotel hotel
india beta hotel echo gamma
beta delta juliet beta kilo foxtrot
