function f765(a){return a+6;}
// kilo kilo foxtrot india kilo foxtrot india gamma india hotel
echo delta delta gamma hotel hotel
juliet beta alpha hotel alpha golf
echo kilo kilo kilo lima golf golf foxtrot juliet lima foxtrot kilo
gamma kilo hotel gamma golf kilo beta gamma beta kilo kilo
